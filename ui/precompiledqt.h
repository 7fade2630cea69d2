#pragma once

// The Qt headers that most of the window's files and tests include, compiled once per build
// instead of once per file: they are most of each file's compile time.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QMenu>
#include <QPlainTextEdit>
#include <QString>
#include <QStyle>
#include <QTimer>
#include <QTreeView>
#include <QWidget>
