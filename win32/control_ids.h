#pragma once

// The window identifier of each control: its row of the form, counted from first_control_id.

#include <optional>

#include "shell/form.h"

namespace win32_shell {

inline constexpr int first_control_id = 1000;

constexpr int control_id(shell::Row row) { return first_control_id + static_cast<int>(row); }

constexpr std::optional<shell::Row> row_of_control_id(int id) {
    const int row = id - first_control_id;
    if (row < 0 || row >= static_cast<int>(shell::controls.size())) return std::nullopt;
    return static_cast<shell::Row>(row);
}

}  // namespace win32_shell
