#pragma once

// The statements of a style's language that its module parser tells apart beyond the shared
// ones: the parser is one for every style, and each style is a Grammar of data.
struct Grammar
{
};
