// The application object.
#include "app/App.h"

App::App() {
    Constructor();
}
