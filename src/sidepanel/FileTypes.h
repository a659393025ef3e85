#pragma once

#include <iterator>

// The Files page's file types: the entry's index in the list chooses the filter.
struct FileType {
    const char* entry;
    const char* filter; // semicolon-separated masks
};

inline constexpr FileType kFileTypes[] = {
    {"All Files (*.*)", "*.*"},
    {"Style Sheets (*.css)", "*.css"},
    {"HTML Files (*.htm, *.html)", "*.htm;*.html"},
    {"Server HTML Files (*.asp, *.shtml, *.phtml)", "*.asp;*.shtml;*.phtml"},
    {"Text Files (*.txt, *.cgi, *.pl)", "*.txt;*.cgi;*.pl"},
};

inline constexpr int kFileTypeCount = int(std::size(kFileTypes));
