# From launch to the menu, a state and a dump there, Play, and the state of the game that follows.
include(${CMAKE_CURRENT_LIST_DIR}/expect_text.cmake)
file(REMOVE_RECURSE ${DIR})
execute_process(COMMAND ${ZUMI} --headless --frames 420 --data ${DIR} --script ${SCRIPT} --log ${DIR}.log
                RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "zumi exited with ${code}")
endif()
file(READ ${DIR}/menu.state menu)
file(READ ${DIR}/game.state game)
file(READ ${DIR}/menu.dump dump)
require_text("menu.state" "${menu}" "game_state = Menu\n" "screens = ZMMainMenuScreen\n")
require_text("game.state" "${game}" "game_state = Game\n")
require_text("menu.dump" "${dump}" "[Begin]\n\n" "Play<eng.ui.Button>.enabled = True\n"
             "LoadingComplete<ZMLoadingComplete>.enabled = True\n")
