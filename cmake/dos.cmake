# The toolchain for real-mode DOS: the host's g++, emitting 16-bit code for the 386.
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_CXX_COMPILER g++)
set(CMAKE_ASM_COMPILER gcc)
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)

string(JOIN " " CMAKE_CXX_FLAGS_INIT
  -m16 -march=i386 -Os -fno-ipa-sra -ffreestanding -fbuiltin -fno-pic -fno-pie -fno-exceptions -fno-rtti
  -fno-threadsafe-statics -fno-asynchronous-unwind-tables -fno-stack-protector
  -fno-stack-clash-protection -fcf-protection=none -U_FORTIFY_SOURCE -fomit-frame-pointer
  -mregparm=3 -freg-struct-return -mpreferred-stack-boundary=2 -malign-data=abi
  -msoft-float -mno-fp-ret-in-387 -ffunction-sections -fdata-sections)
set(CMAKE_ASM_FLAGS_INIT "-m16 -Ui386 -Wa,--noexecstack")

# Never libgcc or libc: they are 32-bit code, which would link without complaint and crash.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-nostdlib -static -no-pie")
