# corvane_generate_context(<out-var> TOOL <target> CONFIG <file> CAPABILITIES <file> DIST <dir>)
#
# Fills the build settings into the configuration documents, then runs the
# pack tool over them and every file of DIST to produce one C++ source with
# the start-up context. The tool runs again when a document, the tool or any
# file of DIST changes, and when files are added to or removed from DIST; it
# writes the source only when its content changed, so (ninja restats custom
# commands' outputs) a front end built again into the same files compiles and
# links nothing.
function(corvane_generate_context out_var)
  cmake_parse_arguments(G "" "TOOL;CONFIG;CAPABILITIES;DIST" "" ${ARGN})
  set(gen_dir ${CMAKE_CURRENT_BINARY_DIR}/generated)
  get_filename_component(config_name ${G_CONFIG} NAME)
  get_filename_component(capabilities_name ${G_CAPABILITIES} NAME)
  configure_file(${G_CONFIG} ${gen_dir}/${config_name} @ONLY)
  configure_file(${G_CAPABILITIES} ${gen_dir}/${capabilities_name} @ONLY)

  if(NOT IS_DIRECTORY ${G_DIST})
    message(WARNING "Front end not built yet (${G_DIST} is missing): the program will embed no pages. "
                    "Build web/ first, or set CORVANE_DIST_DIR.")
  endif()
  file(GLOB_RECURSE dist_files CONFIGURE_DEPENDS LIST_DIRECTORIES false ${G_DIST}/*)
  # A removed file changes no input's time stamp; this list, rewritten only
  # when it changes, is what tells the build.
  list(JOIN dist_files "\n" dist_listing)
  file(CONFIGURE OUTPUT ${gen_dir}/dist_files.txt CONTENT "${dist_listing}\n")

  set(out ${gen_dir}/app_context_data.cpp)
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${G_TOOL} --config ${gen_dir}/${config_name} --capabilities ${gen_dir}/${capabilities_name}
            --dist ${G_DIST} --out ${out}
    DEPENDS ${G_TOOL} ${gen_dir}/${config_name} ${gen_dir}/${capabilities_name} ${gen_dir}/dist_files.txt
            ${dist_files}
    COMMENT "Packing the application context and the front end's files"
    VERBATIM)
  # Compiled on its own: data only, and changed by every front end build, which
  # would otherwise compile its unity batch again.
  set_source_files_properties(${out} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON SKIP_PRECOMPILE_HEADERS ON)
  set(${out_var} ${out} PARENT_SCOPE)
endfunction()
