// Number lists in settings: decimal numbers separated by white space, read from the left
// into their positions. Reading stops at the first item that is missing or not a number;
// that position and all later ones keep what they held.
#pragma once
#include <cstdint>
#include <span>
#include <string>

// Each returns how many positions were read.
int ReadIntList(const std::string& text, std::span<int32_t> positions);
int ReadUnsignedList(const std::string& text, std::span<uint32_t> positions);
int ReadFloatList(const std::string& text, std::span<float> positions);
// Each number followed by one space, as lists are written back.
std::string WriteIntList(std::span<const int32_t> values);
std::string WriteUnsignedList(std::span<const uint32_t> values);
// True when the text holds nothing but white space.
bool IsBlank(const std::string& text);
