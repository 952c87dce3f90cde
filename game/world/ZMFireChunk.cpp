/*
 * Makes OnSpawn callable by name, in addition to the messages eng::Behaviour already answers.
 */
#include "game/world/ZMFireChunk.hpp"

const eng::MessageTable& ZMFireChunk::messageTable() const {
    static const eng::MessageTable table(eng::Behaviour::messageTable(),
                                         {{"OnSpawn", &ZMFireChunk::OnSpawn}});
    return table;
}
