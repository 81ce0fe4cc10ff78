# Makes `folder` includable as "name/..." for `target` and its users, and nothing that lies beside it.
function(expose_folder target visibility name folder)
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${folder} ${root}/${name} SYMBOLIC)
  target_include_directories(${target} ${ARGN} ${visibility} ${root})
endfunction()

# A library made of src/<name>. It can include only the layers that it USES.
function(add_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" USES)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${name}/*.cpp)
  add_library(${name} STATIC ${sources})
  expose_folder(${name} PUBLIC ${name} ${PROJECT_SOURCE_DIR}/src/${name})
  target_link_libraries(${name} PUBLIC ${arg_USES})
endfunction()

# Header-only libraries, linked in one by one: the WebAssembly compiler must not see /usr/include.
add_library(third_party INTERFACE)
foreach(library glm stb nlohmann)
  find_file(${library}_folder ${library} PATHS /usr/include /usr/local/include
            NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  expose_folder(third_party INTERFACE ${library} ${${library}_folder} SYSTEM)
endforeach()
