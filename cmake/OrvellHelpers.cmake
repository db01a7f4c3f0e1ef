# orvell_add_test(<name> SOURCES <files...> LIBS <libs...>)
# Builds one test executable beside its code and registers its cases with CTest.
function(orvell_add_test name)
  if(NOT ORVELL_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  if(T_LABELS)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS "${T_LABELS}")
  else()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
  endif()
  if("tsan" IN_LIST T_LABELS)
    add_dependencies(tsan_tests ${name})
  endif()
endfunction()

# orvell_use_shipped_resources(<target>)
# A test that finds the shipped resources (ORVELL_RESOURCES_DIR) and the pair
# profiles the build writes (ORVELL_PAIR_PROFILES_DIR), built before it.
function(orvell_use_shipped_resources name)
  if(NOT TARGET ${name})
    return()
  endif()
  target_compile_definitions(${name} PRIVATE ORVELL_RESOURCES_DIR="${PROJECT_SOURCE_DIR}/resources"
                             ORVELL_PAIR_PROFILES_DIR="${PROJECT_BINARY_DIR}/PairProfiles")
  add_dependencies(${name} orvell_pair_profiles)
endfunction()


# orvell_add_fuzz_target(<name> LIBS <libs...>)
# Builds <name>.cpp of the calling folder as the libFuzzer target fuzz_<name>
# (clang only); it joins fuzz_targets, and tools/fuzz.sh runs it.
function(orvell_add_fuzz_target name)
  cmake_parse_arguments(F "" "" "LIBS" ${ARGN})
  add_executable(fuzz_${name} ${name}.cpp)
  target_link_libraries(fuzz_${name} PRIVATE ${F_LIBS})
  target_compile_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  add_dependencies(fuzz_targets fuzz_${name})
endfunction()

# orvell_add_road_test(<name> SOURCES <files...> LIBS <libs...>)
# A person's road through the program's windows: on a virtual X display
# (Xvfb) when one can be started, else on Qt's offscreen platform.
function(orvell_add_road_test name)
  if(NOT ORVELL_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest)
  find_program(XVFB_RUN xvfb-run)
  if(XVFB_RUN)
    add_test(NAME ${name} COMMAND ${XVFB_RUN} -a -s "-screen 0 2560x1600x24" $<TARGET_FILE:${name}>)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=xcb")
  else()
    add_test(NAME ${name} COMMAND ${name})
  endif()
endfunction()
