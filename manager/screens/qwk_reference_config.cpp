// The "QWK Area Reference Configuration" screen (menu key A): the switch that puts the area
// reference at the head of the door's news files, the Renegade data directory, and the
// processing that builds KIVQWK.DAT. The settings live in KIVQWK.CFG, line 1 the switch ("1" on,
// "2" off), line 2 the directory; they are held in memory while the screen runs and written
// back only when the sysop leaves with Q.
#include "common/data_files.h"
#include "manager/prompts/colored_text.h"
#include "manager/prompts/command_prompt.h"
#include "manager/prompts/data_directory_field.h"
#include "manager/prompts/prompts.h"
#include "manager/screens/process_qwk_areas.h"
#include "manager/screens/screens.h"
#include "platform/dos/text_file.h"
#include "platform/screen/console.h"
#include "platform/screen/pc_colors.h"

#include <string>
#include <string_view>

using namespace platform::pc_color;

namespace {

constexpr std::string_view SwitchOn = "1";
constexpr std::string_view SwitchOff = "2";
constexpr std::string_view DefaultDataDirectory = "C:\\RG\\DATA";
constexpr size_t DataDirectoryLineLength = 255;

struct QwkSettings {
    std::string area_reference_switch;  // one character at most
    std::string data_directory;
};

void WriteSettings(const QwkSettings& settings) {
    platform::TextFileWriter config;
    config.Create(QwkConfigFileName);
    config.WriteLn(settings.area_reference_switch);
    config.WriteLn(settings.data_directory);
    config.Close();
}

QwkSettings ReadSettings() {
    if (!FileExists(QwkConfigFileName))
        WriteSettings({std::string(SwitchOff), std::string(DefaultDataDirectory)});
    platform::TextFileReader config;
    config.Open(QwkConfigFileName);
    QwkSettings settings;
    settings.area_reference_switch = config.ReadLine(1);
    settings.data_directory = config.ReadLine(DataDirectoryLineLength);
    config.Close();
    return settings;
}

void DrawScreen(const QwkSettings& settings) {
    platform::ClrScr();
    ScreenHeading("QWK Area Reference Configuration", 19);
    platform::ConsoleWriteLn();
    platform::ConsoleWriteLn();
    WriteColored(LightBlue, " A.  QWK Area Reference : ");
    // Any other switch value shows nothing and leaves the line open.
    if (settings.area_reference_switch == SwitchOn)
        WriteColored(White, "On\r\n");
    else if (settings.area_reference_switch == SwitchOff)
        WriteColored(White, "Off\r\n");
    WriteColored(LightBlue, " B.  RG Data Directory  : ");
    WriteColored(White, settings.data_directory + "\r\n");
    platform::ConsoleWriteLn();
    WriteColored(LightBlue, " P.  Process Latest QWK Areas\r\n");
    WriteColored(LightBlue, " Q.  Quit\r\n");
    platform::ConsoleWriteLn();
    platform::ConsoleWriteLn();
    WriteCommandPrompt();
}

void ToggleAreaReference(QwkSettings& settings) {
    if (settings.area_reference_switch == SwitchOn) {
        settings.area_reference_switch = SwitchOff;
        return;
    }
    settings.area_reference_switch = SwitchOn;
    ProcessQwkAreas(settings.data_directory);
}

}  // namespace

void QwkReferenceConfig() {
    QwkSettings settings = ReadSettings();
    for (;;) {
        DrawScreen(settings);
        switch (ReadCommand("PpAaBbQq")) {
            case 'A':
            case 'a':
                ToggleAreaReference(settings);
                break;
            case 'B':
            case 'b':
                EditDataDirectory(settings.data_directory);
                break;
            case 'P':
            case 'p':
                ProcessQwkAreas(settings.data_directory);
                break;
            default:
                platform::ConsoleWriteLn();
                platform::ConsoleWriteLn();
                WriteColored(LightGray, "Quiting And Saving ....");
                WriteSettings(settings);
                return;
        }
    }
}
