// The input routines and screen pieces that every MORVEK screen shares: the title line, the
// bulletin picker, number entry, the lookup of the chosen bulletin, the one-line field editor,
// the file-name prompt, the yes/no question and the "File Not Found" notice.
#pragma once

#include "manager/prompts/ask_yes_no.h"
#include "manager/prompts/bulletin_picker.h"
#include "manager/prompts/edit_field.h"
#include "manager/prompts/file_name_prompt.h"
#include "manager/prompts/missing_file_notice.h"
#include "manager/prompts/read_number.h"
#include "manager/prompts/screen_heading.h"
