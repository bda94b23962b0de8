/* Opens a file named in UTF-8 on Windows: the name (and the mode) go to
   _wfopen as UTF-16, so every letter of the path is kept whatever the ANSI
   code page. A name that is not valid UTF-8 opens nothing; no name is ever
   read in the ANSI code page. */

#include <stdio.h>
#include <stdlib.h>
#include <windows.h>

#include "HTS_hidden.h"

/* The UTF-16 copy of a NUL-terminated UTF-8 text, to be freed; NULL when the
   text is not valid UTF-8 or no memory is left. */
static wchar_t *HTS_utf16_copy(const char *text)
{
   const int length = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text, -1, NULL, 0);
   wchar_t *copy;

   if (length <= 0)
      return NULL;
   copy = (wchar_t *) malloc(sizeof(wchar_t) * (size_t) length);
   if (copy != NULL && MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text, -1, copy, length) != length) {
      free(copy);
      copy = NULL;
   }
   return copy;
}

FILE *HTS_open_utf8_path(const char *name, const char *opt)
{
   wchar_t *wide_name = HTS_utf16_copy(name);
   wchar_t *wide_opt = HTS_utf16_copy(opt);
   FILE *file = NULL;

   if (wide_name != NULL && wide_opt != NULL)
      file = _wfopen(wide_name, wide_opt);
   free(wide_name);
   free(wide_opt);
   return file;
}
