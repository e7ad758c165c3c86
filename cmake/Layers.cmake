# One static library per source folder. Sources are globbed so that adding a
# file needs no edit here; folders hold no subfolders.
function(ringlox_layer name)
  cmake_parse_arguments(L "" "" "DEPENDS;QT" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  list(FILTER srcs EXCLUDE REGEX ".*/main\\.cpp$")
  set(target ringlox_${name})
  if(NOT srcs)
    add_library(${target} INTERFACE)
    target_link_libraries(${target} INTERFACE ${L_DEPENDS})
    return()
  endif()
  add_library(${target} STATIC ${srcs})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src
                                              ${PROJECT_SOURCE_DIR}/res
                                              ${PROJECT_BINARY_DIR}/res)
  set(qtlibs)
  foreach(q ${L_QT})
    list(APPEND qtlibs Qt6::${q})
  endforeach()
  target_link_libraries(${target} PUBLIC ${L_DEPENDS} ${qtlibs})
endfunction()

# tests/<folder>: every *.cpp becomes part of one GoogleTest program, on the
# widget test main unless MAIN names another.
function(ringlox_test_folder name)
  cmake_parse_arguments(T "" "MAIN" "LIBS" ${ARGN})
  if(NOT T_MAIN)
    set(T_MAIN ringlox_testmain)
  endif()
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.cpp
       ${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.h)
  if(NOT srcs)
    return()
  endif()
  set(target test_${name})
  add_executable(${target} ${srcs})
  target_link_libraries(${target} PRIVATE ${T_MAIN} ${T_LIBS})
  target_compile_definitions(${target} PRIVATE
      RINGLOX_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
      RINGLOX_TEST_OUTPUT_DIR="${PROJECT_BINARY_DIR}/test-artifacts")
  gtest_discover_tests(${target}
      DISCOVERY_TIMEOUT 60
      PROPERTIES LABELS ${name})
endfunction()
