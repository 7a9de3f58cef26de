// Lets the compiler check the printf formats that the screens and files use.
#pragma once

#define TVX_PRINTF(format_index, first_arg) __attribute__((format(printf, format_index, first_arg)))
