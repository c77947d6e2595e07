/*
 * Wires up the program and runs its form; the platform comes first because the application keeps a
 * reference to it.
 */
#include "app/Application.h"
#include "window/usetup.h"

int main() {
    SetupSettings settings;
    const auto platform = ui::CreatePlatform();
    Application application(*platform);
    TForm1 Form1(settings);
    application.CreateForm([&Form1] { Form1.FormCreate(); });
    application.Run(Form1);
    return 0;
}
