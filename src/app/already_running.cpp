#include "app/already_running.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <memory>
#include <string_view>

#include "engine/render/font.h"

namespace app {
namespace {

// The game's language is in the folder that the other copy holds, so the notice speaks both.
constexpr const char* kNotice =
    "Dunmarrow is already running with this save. Play on in that window, or close it first.\n\n"
    "Dunmarrow đang chạy với bản lưu này. Hãy chơi tiếp trong cửa sổ đó, hoặc đóng nó trước.";
constexpr Uint32 kShownMilliseconds = 8000;
constexpr int kWidth = 720;
constexpr int kMargin = 36;
constexpr int kFontSize = 26;
// The game's panel and text colours.
constexpr SDL_Color kPanel{0x2e, 0x1f, 0x4a, 0xff};
constexpr SDL_Color kText{0xfb, 0xf1, 0xdc, 0xff};

template <class T, void (*Free)(T*)>
using Owned = std::unique_ptr<T, decltype([](T* held) { Free(held); })>;

// The notice in a window of its own, drawn with the game's face, which SDL's own message box lacks the
// letters for. It closes at a click, a key, its close button or when time is up.
void Show() {
    const Owned<TTF_Font, TTF_CloseFont> font(TTF_OpenFont(engine::FontFile(engine::Font::Body), kFontSize));
    const Owned<SDL_Surface, SDL_FreeSurface> text(
        font ? TTF_RenderUTF8_Blended_Wrapped(font.get(), kNotice, kText, kWidth - 2 * kMargin) : nullptr);
    const Owned<SDL_Window, SDL_DestroyWindow> window(
        text ? SDL_CreateWindow("Dunmarrow", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth,
                                text->h + 2 * kMargin, 0)
             : nullptr);
    const Owned<SDL_Renderer, SDL_DestroyRenderer> renderer(
        window ? SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE) : nullptr);
    const Owned<SDL_Texture, SDL_DestroyTexture> picture(
        renderer ? SDL_CreateTextureFromSurface(renderer.get(), text.get()) : nullptr);
    for (const Uint32 end = SDL_GetTicks() + kShownMilliseconds; picture && SDL_GetTicks() < end;) {
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, 100)) {
            const bool closed =
                event.type == SDL_QUIT || event.type == SDL_KEYDOWN || event.type == SDL_MOUSEBUTTONUP ||
                (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE);
            if (closed) break;
        }
        SDL_SetRenderDrawColor(renderer.get(), kPanel.r, kPanel.g, kPanel.b, kPanel.a);
        SDL_RenderClear(renderer.get());
        const SDL_Rect place{kMargin, kMargin, text->w, text->h};
        SDL_RenderCopy(renderer.get(), picture.get(), nullptr, &place);
        SDL_RenderPresent(renderer.get());
    }
}

// Only where a window can be seen.
void ShowNotice() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (driver != "offscreen" && driver != "dummy" && TTF_Init() == 0) {
        Show();
        TTF_Quit();
    }
    // SDL stays up: the process ends next, and quitting would unload the display's libraries while they still
    // hold what they allocated, which the leak check cannot tell from the game's own leaks.
}

}  // namespace

void TellAlreadyRunning(const std::string& folder) {
    std::fprintf(
        stderr,
        "dunmarrow: the game is already running with the save in %s; play on in that window, or close "
        "it first\n",
        folder.c_str());
    std::fflush(stderr);
    ShowNotice();
}

}  // namespace app
