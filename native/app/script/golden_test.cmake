# Runs corvane-script on INPUT and compares its output with EXPECTED.
# The actual output is kept at ACTUAL, so a changed golden file can be
# reviewed with diff and copied over. Each run starts in an empty folder of
# its own without --data-dir, so the program makes its own data folder under
# TMPDIR (an empty folder here too); both must be empty again when it ends.
# In the output that data folder reads $TMPDIR/corvane-script-XXXXXX.
get_filename_component(actual_dir ${ACTUAL} DIRECTORY)
get_filename_component(actual_name ${ACTUAL} NAME)
set(run_dir ${actual_dir}/${actual_name}.run)
set(tmp_dir ${actual_dir}/${actual_name}.tmp)
file(REMOVE_RECURSE ${run_dir} ${tmp_dir})
file(MAKE_DIRECTORY ${run_dir} ${tmp_dir})
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env TMPDIR=${tmp_dir} ${SCRIPT}
  WORKING_DIRECTORY ${run_dir}
  INPUT_FILE ${INPUT}
  OUTPUT_FILE ${ACTUAL}
  ERROR_VARIABLE stderr_text
  RESULT_VARIABLE exit_code)
if(NOT exit_code EQUAL 0)
  message(FATAL_ERROR "corvane-script exited with ${exit_code}: ${stderr_text}")
endif()
foreach(dir ${run_dir} ${tmp_dir})
  file(GLOB_RECURSE left_behind LIST_DIRECTORIES true ${dir}/*)
  if(left_behind)
    message(FATAL_ERROR "corvane-script left files behind in ${dir}: ${left_behind}")
  endif()
endforeach()
file(READ ${ACTUAL} actual_text)
string(REPLACE "${tmp_dir}/" "$TMPDIR/" actual_text "${actual_text}")
string(REGEX REPLACE "corvane-script-[A-Za-z0-9]+" "corvane-script-XXXXXX" actual_text "${actual_text}")
file(WRITE ${ACTUAL} "${actual_text}")
file(READ ${EXPECTED} expected_text)
if(NOT actual_text STREQUAL expected_text)
  find_program(DIFF diff)
  if(DIFF)
    execute_process(COMMAND ${DIFF} -u ${EXPECTED} ${ACTUAL})
  endif()
  message(FATAL_ERROR "output differs from ${EXPECTED}; actual output in ${ACTUAL}")
endif()
