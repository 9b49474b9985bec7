#pragma once
#include <string>
#include <vector>

// The list of object names shown beside the pictures.
namespace v4 {

inline constexpr int kNamedObjects = 528;
inline constexpr int kNameLineCount = 529;

// 529 lines: line n (0..527) is n, the numbers of the object's first and last byte in the file
// counted from 1, and its name, in columns (" 0     1   128  space"); line 528 is empty.
const std::vector<std::string>& nameLines();

// Line n, or an empty text for a number outside the list.
std::string nameLine(int n);

}  // namespace v4
