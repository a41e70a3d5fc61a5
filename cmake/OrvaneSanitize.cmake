# ORVANE_SANITIZE: the sanitizers every target is built and linked with, as -fsanitize takes
# them ("address,undefined" or "thread"; empty for none). A fuzz build needs AddressSanitizer and
# UndefinedBehaviorSanitizer on everything that links the core, so it defaults to those.
set(ORVANE_SANITIZE "" CACHE STRING
    "Sanitizers for every target, as -fsanitize takes them: address,undefined or thread")
if(ORVANE_FUZZ AND NOT ORVANE_SANITIZE)
    set(ORVANE_SANITIZE address,undefined CACHE STRING
        "Sanitizers for every target, as -fsanitize takes them: address,undefined or thread" FORCE)
endif()
if(ORVANE_FUZZ AND NOT ORVANE_SANITIZE MATCHES "address")
    message(FATAL_ERROR "ORVANE_FUZZ needs ORVANE_SANITIZE with address (it is '${ORVANE_SANITIZE}')")
endif()

if(ORVANE_SANITIZE)
    add_compile_options(-fsanitize=${ORVANE_SANITIZE} -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${ORVANE_SANITIZE})
    if(ORVANE_SANITIZE MATCHES "undefined")
        # A finding stops the program, so a test or a fuzz run fails on it. A float converted to
        # an int it does not fit is checked too (GCC leaves that out of "undefined").
        add_compile_options(-fsanitize=float-cast-overflow -fno-sanitize-recover=undefined,float-cast-overflow)
        add_link_options(-fsanitize=float-cast-overflow)
    endif()
endif()
