#pragma once

// A header of the rules that happens to lie in a folder named after the window.
