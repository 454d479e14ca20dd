# zt_add_idl(<target> PREFIX <include prefix> IDL <files...> [IMPORTS <dir=prefix>...])
# Compiles .idl files with ztidl.py at build time: each gives ${CMAKE_BINARY_DIR}/generated/
# <prefix>/<name>.h and a type-table source added to <target>. IMPORTS lists the directories
# of other .idl files that these import, each with the include prefix of its headers.
set(ZT_IDL_COMPILER ${CMAKE_CURRENT_LIST_DIR}/ztidl.py CACHE INTERNAL "")
set(ZT_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated CACHE INTERNAL "")
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(ZT_PYTHON ${Python3_EXECUTABLE} CACHE INTERNAL "")

function(zt_add_idl target)
  cmake_parse_arguments(ARG "" "PREFIX" "IDL;IMPORTS" ${ARGN})
  set(outdir ${ZT_GENERATED_DIR}/${ARG_PREFIX})
  file(MAKE_DIRECTORY ${outdir})
  set(includes)
  set(depends)
  foreach(imp ${ARG_IMPORTS})
    list(APPEND includes --include-dir ${imp})
    string(REGEX REPLACE "=.*" "" impdir ${imp})
    file(GLOB impfiles ${impdir}/*.idl)
    list(APPEND depends ${impfiles})
  endforeach()
  foreach(idl ${ARG_IDL})
    get_filename_component(stem ${idl} NAME_WE)
    add_custom_command(
      OUTPUT ${outdir}/${stem}.h ${outdir}/${stem}_table.cpp
      COMMAND ${ZT_PYTHON} ${ZT_IDL_COMPILER} ${idl} --prefix ${ARG_PREFIX} ${includes}
              --header ${outdir}/${stem}.h --table ${outdir}/${stem}_table.cpp
      DEPENDS ${idl} ${ZT_IDL_COMPILER} ${depends}
      COMMENT "Compiling interfaces of ${stem}.idl"
      VERBATIM)
    target_sources(${target} PRIVATE ${outdir}/${stem}_table.cpp ${outdir}/${stem}.h)
  endforeach()
  target_include_directories(${target} PUBLIC ${ZT_GENERATED_DIR})
endfunction()
