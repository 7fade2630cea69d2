#include "ui/services/openfiledialog.h"

#include <QFileDialog>

#include <utility>

namespace {

std::optional<QString>& nextAnswer()
{
    static std::optional<QString> answer;
    return answer;
}

} // namespace

namespace OpenFileDialog {

QString fileName(QWidget* parent, const QString& caption, const QString& folder,
                 const QString& filters)
{
    // A test's answer stands for one dialog only.
    if (std::optional<QString> answer = std::exchange(nextAnswer(), std::nullopt))
        return *answer;
    return QFileDialog::getOpenFileName(parent, caption, folder, filters);
}

void setNextAnswerForTesting(std::optional<QString> answer)
{
    nextAnswer() = std::move(answer);
}

} // namespace OpenFileDialog
