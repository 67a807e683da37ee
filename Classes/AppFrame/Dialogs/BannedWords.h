// The refusal of a text that the player wants to send or to be called by.
#pragma once

#include <string>

// True, and a toast says why, when the text holds a banned word.
bool refuseBannedWords(const std::string& text);
