#pragma once

#include <span>
#include <string_view>

// Every key the game answers, under the name the help's keys page, the README and the
// manual page give it. A test holds the three to this table and the table to them, so a
// key the game learns is named here and in all three.
namespace key_table {

// Card: the menu and the cards with entries to pick (game choices, setup, statistics).
enum class Screen { Board, GameWindow, Card, Help, StartScreen, ClosingScreen };

struct Key {
    std::string_view name;
    Screen screen; // where it acts first; Enter and Escape act on several screens
    std::string_view does;
    std::string_view shortName = {}; // the help page's shorter name ("Esc"), if any
};

std::span<const Key> All();

} // namespace key_table
