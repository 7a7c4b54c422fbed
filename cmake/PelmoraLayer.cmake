# pelmora_layer(NAME DEPS...) builds src/<NAME> into the library pelmora_<NAME>
# from every .cpp/.h in its folder. A layer without sources yet is an
# interface library, so the layers above it link unchanged.
function(pelmora_layer name)
  file(GLOB _sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
       ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  list(FILTER _sources INCLUDE REGEX "\\.cpp$")
  if(_sources)
    file(GLOB _all CONFIGURE_DEPENDS
         ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
         ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
    add_library(pelmora_${name} STATIC ${_all})
    target_include_directories(pelmora_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(pelmora_${name} PUBLIC ${ARGN})
  else()
    add_library(pelmora_${name} INTERFACE)
    target_include_directories(pelmora_${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(pelmora_${name} INTERFACE ${ARGN})
  endif()
endfunction()

# pelmora_tests(NAME LIBS...) builds tests/<NAME> into NAME_tests and
# registers every GoogleTest case with CTest, run offscreen.
function(pelmora_tests name)
  file(GLOB _sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT _sources)
    return()
  endif()
  add_executable(${name}_tests ${_sources})
  target_link_libraries(${name}_tests PRIVATE ${ARGN})
  target_include_directories(${name}_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  gtest_discover_tests(${name}_tests
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;XDG_RUNTIME_DIR=${CMAKE_BINARY_DIR}/xdg-runtime;PELMORA_TEST_DATA=${CMAKE_CURRENT_SOURCE_DIR}/data"
      TIMEOUT 300)
endfunction()
