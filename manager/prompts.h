// The input routines and screen pieces that every MORVEK screen shares: the title line, the
// bulletin picker, number entry, the lookup of the chosen bulletin, the one-line field editor,
// the file-name prompt, the yes/no question and the "File Not Found" notice.
#pragma once

#include "manager/ask_yes_no.h"
#include "manager/bulletin_picker.h"
#include "manager/edit_field.h"
#include "manager/file_name_prompt.h"
#include "manager/missing_file_notice.h"
#include "manager/read_number.h"
#include "manager/screen_heading.h"
