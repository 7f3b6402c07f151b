# Runs corvane-script on INPUT and compares its output with EXPECTED.
# The actual output is kept at ACTUAL, so a changed golden file can be
# reviewed with diff and copied over. Each run starts in an empty folder of
# its own, which stands in for the missing application data folder.
get_filename_component(actual_dir ${ACTUAL} DIRECTORY)
get_filename_component(actual_name ${ACTUAL} NAME)
set(run_dir ${actual_dir}/${actual_name}.run)
file(REMOVE_RECURSE ${run_dir})
file(MAKE_DIRECTORY ${run_dir})
execute_process(
  COMMAND ${SCRIPT}
  WORKING_DIRECTORY ${run_dir}
  INPUT_FILE ${INPUT}
  OUTPUT_FILE ${ACTUAL}
  ERROR_VARIABLE stderr_text
  RESULT_VARIABLE exit_code)
if(NOT exit_code EQUAL 0)
  message(FATAL_ERROR "corvane-script exited with ${exit_code}: ${stderr_text}")
endif()
file(READ ${ACTUAL} actual_text)
file(READ ${EXPECTED} expected_text)
if(NOT actual_text STREQUAL expected_text)
  find_program(DIFF diff)
  if(DIFF)
    execute_process(COMMAND ${DIFF} -u ${EXPECTED} ${ACTUAL})
  endif()
  message(FATAL_ERROR "output differs from ${EXPECTED}; actual output in ${ACTUAL}")
endif()
