# For the scripted runs' checks: ends the check when a text lacks one of the pieces it must hold.
# require_text(WHAT TEXT PIECE...) names WHAT and the missing piece, with the text when it is short.
function(require_text what text)
  foreach(want ${ARGN})
    string(FIND "${text}" "${want}" at)
    if(at EQUAL -1)
      string(LENGTH "${text}" length)
      if(length GREATER 4000)
        message(FATAL_ERROR "${what} lacks '${want}'")
      endif()
      message(FATAL_ERROR "${what} lacks '${want}':\n${text}")
    endif()
  endforeach()
endfunction()
