#pragma once

// The separator line that ends every entry in the two panes: 37 hyphens.
inline constexpr const char* CaraPanelu = "-------------------------------------";
