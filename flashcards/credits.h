// The name and version that the title screen and every card carry.
#pragma once

#include <string_view>

namespace vantorel::flashcards {

inline constexpr std::string_view program_title = "Organic Chemical Flash Card System";
inline constexpr std::string_view version_text = "Version 1.40L 09/94";

}  // namespace vantorel::flashcards
