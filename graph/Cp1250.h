#pragma once

#include <string>
#include <string_view>

// Windows-1250, the code page of the graph file, and UTF-8, the text of the program.
// Bytes 0..0x7F are ASCII in both. The five bytes the code page leaves unassigned (0x81, 0x83,
// 0x88, 0x90, 0x98) stand for the control characters U+0081 etc., so every byte of a file has
// a character and comes back unchanged when written again.

// Appends the UTF-8 form of the Windows-1250 bytes to cil. Never fails.
void Cp1250NaUtf8(std::string_view bajty, std::string& cil);

// Appends the Windows-1250 bytes of the UTF-8 text to cil. False, with cil partly appended,
// when the text is not valid UTF-8 or holds a character the code page lacks.
bool Utf8NaCp1250(std::string_view text, std::string& cil);

// Appends the bytes of a name line to cil: the name in Windows-1250. False, with cil partly
// appended, when the name cannot be stored: not convertible (Utf8NaCp1250), or holding a CR, an
// LF or the byte 26, which end a line or the file.
bool NazevDoSouboru(std::string_view nazevUtf8, std::string& cil);

// Whether a vertex name can be stored in the graph file (NazevDoSouboru).
bool NazevLzeUlozit(const std::string& nazevUtf8);
