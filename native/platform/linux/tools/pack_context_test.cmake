# Runs pack_context (PACK) over a small front end in WORK_DIR again and again:
# the source it writes keeps its time stamp while nothing it packs changed, so
# the build compiles and links nothing, and is written again when a file
# changed, was added or was removed.
set(dist ${WORK_DIR}/dist)
set(out ${WORK_DIR}/context.cpp)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${dist}/assets)
file(WRITE ${dist}/index.html "<!doctype html><script src=\"/assets/app.js\"></script>\n")
file(WRITE ${dist}/assets/app.js "console.log('one');\n")

function(pack)
  execute_process(
    COMMAND ${PACK} --config ${CONFIG} --capabilities ${CAPABILITIES} --dist ${dist} --out ${out}
    OUTPUT_QUIET ERROR_VARIABLE stderr_text RESULT_VARIABLE exit_code)
  if(NOT exit_code EQUAL 0)
    message(FATAL_ERROR "pack_context exited with ${exit_code}: ${stderr_text}")
  endif()
  if(EXISTS ${out}.tmp)
    message(FATAL_ERROR "pack_context left ${out}.tmp behind")
  endif()
endfunction()

# Sets the source's time back, packs again and checks whether it was written.
function(expect_pack case written)
  execute_process(COMMAND touch -d "2001-06-01 12:00:00" ${out} RESULT_VARIABLE touched)
  if(NOT touched EQUAL 0)
    message(FATAL_ERROR "cannot set the time of ${out}")
  endif()
  pack()
  file(TIMESTAMP ${out} year "%Y")
  if(written AND year STREQUAL "2001")
    message(FATAL_ERROR "${case}: the source was not written again")
  elseif(NOT written AND NOT year STREQUAL "2001")
    message(FATAL_ERROR "${case}: the source was written again though nothing changed")
  endif()
endfunction()

pack()
expect_pack("nothing changed" FALSE)
file(WRITE ${dist}/assets/app.js "console.log('two');\n")
expect_pack("a file changed" TRUE)
expect_pack("nothing changed after a change" FALSE)
file(WRITE ${dist}/assets/extra.css "p { color: red; }\n")
expect_pack("a file added" TRUE)
file(REMOVE ${dist}/assets/extra.css)
expect_pack("a file removed" TRUE)
# A front end built again from the same sources writes the same bytes anew.
file(WRITE ${dist}/assets/app.js "console.log('two');\n")
expect_pack("the same files written again" FALSE)
file(REMOVE_RECURSE ${WORK_DIR})
