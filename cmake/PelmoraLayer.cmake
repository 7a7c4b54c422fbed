# pelmora_layer(NAME DEPS...) builds src/<NAME> into the library pelmora_<NAME>
# from every .cpp/.h in its folder. DEPS are the libraries it links: lower
# layers (pelmora_<layer>) and outside libraries (Qt6::Core, ...).
#
# A layer sees only its own headers and those of the layers it links,
# directly or through them: its include folder holds one link per visible
# layer (build/layers/<NAME>/<layer> -> src/<layer>), so an include of a
# higher layer, or of a layer it does not link, fails to compile.
#
# A layer without sources yet is an interface library, so the layers above it
# link unchanged.
function(pelmora_layer name)
  set(_visible ${name})
  foreach(_dep ${ARGN})
    if(_dep MATCHES "^pelmora_(.+)$")
      get_property(_below GLOBAL PROPERTY PELMORA_VISIBLE_${CMAKE_MATCH_1})
      if(NOT DEFINED _below OR "${_below}" STREQUAL "")
        message(FATAL_ERROR "Layer ${name} links ${_dep}, which is not defined yet: "
                            "define the lower layer first.")
      endif()
      list(APPEND _visible ${_below})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES _visible)
  set_property(GLOBAL PROPERTY PELMORA_VISIBLE_${name} "${_visible}")

  set(_include ${CMAKE_BINARY_DIR}/layers/${name})
  file(REMOVE_RECURSE ${_include})
  file(MAKE_DIRECTORY ${_include})
  foreach(_layer ${_visible})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${_layer} ${_include}/${_layer} SYMBOLIC)
  endforeach()

  file(GLOB _sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(_sources)
    file(GLOB _all CONFIGURE_DEPENDS
         ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
         ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
    add_library(pelmora_${name} STATIC ${_all})
    target_include_directories(pelmora_${name} PUBLIC ${_include})
    target_link_libraries(pelmora_${name} PUBLIC ${ARGN})
  else()
    add_library(pelmora_${name} INTERFACE)
    target_include_directories(pelmora_${name} INTERFACE ${_include})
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
  # Every case runs offscreen in English (the texts the tests compare with),
  # with a runtime folder of the build's own and no session bus, so that no
  # test reaches the desktop of whoever runs it.
  # The variables go through a launcher: a list in the ENVIRONMENT property
  # would reach the cases only with its first entry.
  set_property(TARGET ${name}_tests PROPERTY CROSSCOMPILING_EMULATOR
    ${CMAKE_COMMAND} -E env
      QT_QPA_PLATFORM=offscreen
      LANGUAGE=en
      XDG_RUNTIME_DIR=${CMAKE_BINARY_DIR}/xdg-runtime
      DBUS_SESSION_BUS_ADDRESS=unix:path=${CMAKE_BINARY_DIR}/xdg-runtime/no-session-bus
      PELMORA_TEST_DATA=${CMAKE_CURRENT_SOURCE_DIR}/data)
  gtest_discover_tests(${name}_tests
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    # The slowest case takes about 10 s on an idle machine; a modal guard
    # ends a stuck one within 15 s.
    PROPERTIES TIMEOUT 120)
endfunction()
