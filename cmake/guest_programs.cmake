# Small .COM programs that run inside DOSBox beside the suite, and are no part of it.
set(guest_folder ${PROJECT_BINARY_DIR}/guest)
file(MAKE_DIRECTORY ${guest_folder})

# Makes NAME.COM from name.S before `target` is built.
function(add_guest_programs target)
  foreach(source ${ARGN})
    cmake_path(GET source STEM name)
    string(TOUPPER ${name} dos_name)
    set(program ${guest_folder}/${dos_name}.COM)
    add_custom_command(OUTPUT ${program} VERBATIM
      COMMAND ${CMAKE_ASM_COMPILER} -m32 -I${PROJECT_SOURCE_DIR} -c
              ${CMAKE_CURRENT_SOURCE_DIR}/${source} -o ${name}.o
      COMMAND ${CMAKE_LINKER} -m elf_i386 -Ttext=0x100 --entry=0x100 --oformat=binary
              ${name}.o -o ${program}
      DEPENDS ${source} ${PROJECT_SOURCE_DIR}/emulator/guest/guest.inc)
    target_sources(${target} PRIVATE ${program})
  endforeach()
endfunction()
