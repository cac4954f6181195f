/*
 * CompileNewsFiles returns at once and leaves both its argument and the disk untouched.
 */
#include "door/news_files.h"

void CompileNewsFiles(const ColorRecord&) {}
