// Marks a list field for the editor's list drawer; nothing reads it while the game runs.
// Depends on: nothing.
#pragma once

struct AdvancedListAttribute {};
