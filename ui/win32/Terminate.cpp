// libstdc++ reports an uncaught exception on the console, which a GUI program
// has none of, and its report's name demangler is a sixth of Setup.exe. The
// application object catches every error, so an uncaught one is a bug: end
// at once, as the default handler does after its report.
#include <cstdlib>

namespace __gnu_cxx {

void __verbose_terminate_handler();

void __verbose_terminate_handler() { std::abort(); }

}  // namespace __gnu_cxx
