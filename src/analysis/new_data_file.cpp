#include "analysis/new_data_file.h"

#include "console/answers/file_creation.h"
#include "console/answers/file_name_answer.h"
#include "console/answers/line_input.h"
#include "pc/standard_output.h"

namespace tvx {
namespace {

constexpr const char* kDefaultNewData = "tolvanex.new";

// The base name offered, then the answer; new_data_base ends with ".new".
void ask_new_data_name(Session& session, TextWindow* window, NewDataInput input) {
    Console& console = session.console;
    std::string& name = console.files.new_data_base;
    // a name kept from an earlier run comes with its extension
    name = base_name_from_answer("", name);
    console.windows.win_printf(window,
                               input == NewDataInput::kBatch
                                   ? "\n\n\tSpecify filename for New Data Batch Input [%s] : "
                                   : "\n\n\tSpecify filename to save New Keyboard Input [%s] : ",
                               name.c_str());
    edit_line(console, window, console.answer_buffer, EditKind::kPrintable, nullptr,
              kNameAnswerLength);
    name = base_name_from_answer(console.answer_buffer, name) + ".new";
}

// Batch: the file becomes the input source; false when it cannot be read.
bool open_batch_new_data(Session& session, TextWindow* window) {
    Console& console = session.console;
    SessionFiles& files = console.files;
    WindowLayer& windows = console.windows;
    windows.win_printf(window, "\n\tThe New Data Batch Input file is to be: %s\n",
                       files.new_data_base.c_str());
    files.new_data_in = session.machine.open_file(files.new_data_base, "r");
    if (files.new_data_in) {
        console.input.file = files.new_data_in.get();
        return true;
    }
    windows.win_printf(window, "\tCannot read Batch Input file: %s\n", files.new_data_base.c_str());
    windows.win_printf(window, "\t...using Keyboard Input from standard Infile, stdin.\n");
    windows.read_key();
    // The file that could not be read is never opened for writing, as at set-up.
    files.new_data_base = kDefaultNewData;
    return false;
}

// Keyboard: the file that saves the values typed, or the default one.
void create_keyboard_new_data(Session& session, TextWindow* window) {
    Console& console = session.console;
    SessionFiles& files = console.files;
    WindowLayer& windows = console.windows;
    windows.win_printf(window, "\n\tThe filename for saving Keyboard input is to be : %s\n",
                       files.new_data_base.c_str());
    // Values kept from an earlier run are not lost by starting again.
    CreatedFile created = create_with_fallback(
        console, window, files.new_data_base, kDefaultNewData,
        {string_printf("\tCannot write to Keyboard save file : %s\n", files.new_data_base.c_str()),
         "\t...using default Keyboard file name : tolvanex.new.\n",
         "\tCannot open default Keyboard file : tolvanex.new.\n"},
        KeepEarlier::kNewData);
    files.new_data_stream = std::move(created.stream);
    // The regret diagram comes next and would cover the news at once.
    if (created.fell_back) windows.read_key();
    if (files.new_data_stream) files.note_new_data_created(files.new_data_base);
}

}  // namespace

NewDataInput open_new_data_file(Session& session, TextWindow* window, NewDataInput chosen) {
    Console& console = session.console;
    // Whatever an earlier run left is let go before a new file is opened.
    console.input.file = nullptr;
    console.files.new_data_in.close();
    console.files.new_data_stream.close();
    ask_new_data_name(session, window, chosen);
    if (chosen == NewDataInput::kBatch && open_batch_new_data(session, window))
        return NewDataInput::kBatch;
    create_keyboard_new_data(session, window);
    return NewDataInput::kKeyboard;
}

}  // namespace tvx
