// UTF-8: conversion to and from code points, and cutting a text without breaking a character.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Both return the number of elements written, and stop with a warning before a character that does not fit.
// They take the five- and six-byte forms too, do not validate, and write no terminator.
int UTF8toUnicode(const char* text, int length, char32_t* codePoints, int capacity);
int UnicodetoUTF8(const char32_t* codePoints, int count, int start, char* text, int capacity);

// The longest beginning of the text that has at most `maxBytes` bytes and ends between two characters.
std::string cutUtf8(std::string_view text, std::size_t maxBytes);
