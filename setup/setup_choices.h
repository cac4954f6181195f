// What the setup dialogue offers: the three doors that read the same configuration format, and
// the BBS types with the keyword each writes after "BBSTYPE ".
#pragma once

#include <span>
#include <string_view>

struct DoorChoice {
    char key;
    std::string_view menu_line;
    std::string_view file_name;
};

struct BbsTypeChoice {
    std::string_view keys;  // a letter in either case
    std::string_view menu_line;
    std::string_view keyword;
};

std::span<const DoorChoice> DoorChoices();
std::span<const BbsTypeChoice> BbsTypeChoices();
