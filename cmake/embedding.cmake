# The distribution's own Python comes first: it is the one that has fontTools.
find_program(PYTHON python3 HINTS /usr/bin NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(generated ${CMAKE_BINARY_DIR}/generated)
file(MAKE_DIRECTORY ${generated})

# Cuts the fonts down to the characters that the sources use, and compiles them into `target`.
function(embed_fonts target)
  set(font_folders /usr/share/fonts/opentype/noto /usr/share/fonts/truetype/noto
                   /usr/share/fonts/noto-cjk /usr/share/fonts/noto)
  find_file(CJK_FONT NotoSansCJK-Regular.ttc PATHS ${font_folders} NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  find_file(LATIN_FONT NotoSans-Regular.ttf PATHS ${font_folders} NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.cpp ${PROJECT_SOURCE_DIR}/src/*.h)
  set(script ${PROJECT_SOURCE_DIR}/scripts/embed_fonts.py)
  add_custom_command(
    OUTPUT ${generated}/font_data.cpp
    COMMAND ${PYTHON} ${script} ${CJK_FONT} ${LATIN_FONT} ${PROJECT_SOURCE_DIR}/src ${generated}/font_data.cpp
    DEPENDS ${script} ${sources}
    COMMENT "Cutting the fonts")
  target_sources(${target} PRIVATE ${generated}/font_data.cpp)
endfunction()

# Writes every .glsl file of the layer into one table of {name, source} rows.
function(embed_shaders target)
  file(GLOB shaders CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${target}/shaders/*.glsl)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${shaders})
  set(rows "")
  foreach(shader IN LISTS shaders)
    get_filename_component(name ${shader} NAME_WLE)
    file(READ ${shader} text)
    string(APPEND rows "{\"${name}\", R\"glsl(${text})glsl\"},\n")
  endforeach()
  file(CONFIGURE OUTPUT ${generated}/shader_sources.inc CONTENT "@rows@" @ONLY)
  target_include_directories(${target} PRIVATE ${generated})
endfunction()
