// The built-in vocabulary of the activity classifier: program names and title
// fragments that mark a window as work or as leisure, the browsers, and the
// labelled sample windows the learned model starts from. Compiled in and
// never changed at run time; their order is part of the behaviour (the first
// matching fragment names the reason, training visits them in order, and the
// rules page shows them as listed). Immutable data; safe from any thread.
#pragma once

#include <array>
#include <string_view>

namespace corvane {

// The tables keep several entries to a line, as they are listed.
// clang-format off
// Lower-cased file stems of programs whose use is work.
inline constexpr std::array<std::string_view, 172> PRODUCTIVE_APPS = {
    "corvane", "corvane-desktop", "code", "code - insiders", "devenv", "idea64", "idea",
    "webstorm64", "webstorm", "phpstorm64", "phpstorm", "pycharm64", "pycharm", "rider64",
    "rider", "goland64", "goland", "rustrover64", "rustrover", "clion64", "clion", "datagrip64",
    "datagrip", "fleet", "sublime_text", "notepad++", "vim", "nvim", "neovide", "emacs",
    "windowsterminal", "wt", "cmd", "powershell", "pwsh", "bash", "git", "gitbash",
    "githubdesktop", "sourcetree", "gitkraken", "fork", "postman", "insomnia", "httpie", "docker",
    "docker desktop", "wsl", "alacritty", "hyper", "iterm2", "kitty", "wezterm-gui", "mintty",
    "conemu64", "cmder", "dbvisualizer", "dbeaver", "heidisql", "mysqlworkbench", "pgadmin4",
    "studio 3t", "robo3t", "mongodbcompass", "mongodb compass", "redis-cli", "redisinsight",
    "filezilla", "winscp", "putty", "mobaxterm", "android studio", "androidstudio64", "xcode",
    "unity", "unrealengine", "godot", "figma", "figma beta", "photoshop", "illustrator", "sketch",
    "affinitydesigner2", "affinitydesigner", "affinityphoto2", "affinityphoto",
    "affinitypublisher2", "affinitypublisher", "canva", "blender", "inkscape", "gimp-2.10",
    "gimp", "xd", "adobe xd", "lunacy", "penpot", "zeplin", "principle", "framer", "lightroom",
    "davinci resolve", "premiere pro", "after effects", "obs64", "obs", "screenpal", "slack",
    "ms-teams", "teams", "discord", "telegram", "thunderbird", "outlook", "mail", "mailspring",
    "spark", "signal", "whatsapp", "element", "mattermost",
    "rocket.chat",  // team-chat client whose process name is a domain
    "flock", "chanty", "lark", "dingtalk", "grove", "front", "missive", "hey", "zoom", "webex",
    "gotomeeting", "skype", "googlemeet", "around", "loom", "gather", "whereby",
    "bluejeanshelper", "bluejeans", "notion", "obsidian", "winword", "word", "onenote", "typora",
    "bear", "evernote", "joplin", "logseq", "craft", "coda", "standard notes", "simplenote",
    "ulysses", "ia writer", "marktext", "zettlr", "powerpnt", "excel", "libreoffice", "soffice",
    "abiword", "pages", "numbers", "keynote", "todoist", "ticktick", "omnifocus", "things3",
    "microsoft to do",
};

// Lower-cased file stems of media players and game launchers.
inline constexpr std::array<std::string_view, 26> IDLE_APPS = {
    "spotify", "vlc", "mpv", "foobar2000", "musicbee", "winamp", "itunes", "apple music", "plex",
    "kodi", "mpc-hc64", "mpc-hc", "potplayer", "kmplayer", "mediamonkey", "aimp", "tidal",
    "deezer", "amazon music", "youtube music", "steam", "epicgameslauncher",
    "battle.net",  // game-store launcher whose process name is a domain
    "galaxyclient", "origin", "ubisoftconnect",
};

// Title fragments of work; order decides which one a reason names.
inline constexpr std::array<std::string_view, 73> PRODUCTIVE_TITLE_WORDS = {
    "meeting", "call with", "video call", "conference", "jira", "linear", "asana",
    "monday.com",  // a work-management service
    "trello", "todoist", "clickup", "basecamp",
    "height.app",  // a project-tracking service
    "shortcut",
    "notion.so",  // a notes-and-wiki service
    "youtrack", "azure devops", "pivotal tracker", "wrike", "teamwork", "smartsheet", "airtable",
    "stack overflow", "stackoverflow", "mdn web docs",
    "developer.mozilla",  // host of a web-platform reference site
    "docs.", "documentation", "wiki", "arxiv",
    "scholar.google",  // host of an academic search engine
    "google scholar", "research gate", "researchgate",
    "dev.to",  // a developer blogging community
    "medium.com",  // a blogging platform
    "hashnode",
    "devdocs.io",  // an API documentation browser
    "learn.microsoft",  // OS vendor's documentation host
    "docs.rs",  // a package-documentation site
    "npmjs.com",  // a package registry
    "pypi.org",  // a package registry
    "crates.io",  // a package registry
    "nuget.org",  // a package registry
    "python.org",  // a programming language's home site
    "rust-lang.org",  // a programming language's home site
    "go.dev",  // a programming language's home site
    "react.dev",  // a user-interface library's site
    "nextjs.org",  // a web framework's site
    "tailwindcss.com",  // a style-sheet framework's site
    "github.com",  // a code-hosting service
    "gitlab.com",  // a code-hosting service
    "bitbucket.org",  // a code-hosting service
    "chatgpt",
    "claude.ai",  // an AI assistant
    "copilot",
    "perplexity.ai",  // an AI search assistant
    "phind.com",  // an AI search assistant
    "google docs", "google sheets", "google slides", "confluence", "dropbox paper",
    "quip.com",  // a document tool
    "pull request", "merge request",
    "mail.google",  // host of a web-mail service
    "mail.yahoo",  // host of a web-mail service
    "outlook.office",  // host of an office web-mail service
    "outlook.live",  // host of a web-mail service
    "mail.proton.me/u",  // host and path of an encrypted web-mail service
    "slack.com",  // a team-chat service
    "corvane",
};

// Title fragments of entertainment and social media; order decides the reason.
inline constexpr std::array<std::string_view, 33> IDLE_TITLE_WORDS = {
    "youtube", "netflix", "twitch", "disney+", "prime video", "hulu", "hbo max", "peacock",
    "crunchyroll", "spotify", "soundcloud", "apple tv", "vimeo", "dailymotion", "9gag", "imgur",
    "twitter",
    "x.com",  // a microblogging service
    " / x", "facebook", "instagram", "reddit", "linkedin", "tiktok", "snapchat", "pinterest",
    "tumblr", "mastodon", "bluesky",
    "threads.net",  // a microblogging service
    "discord.com",  // a chat-community service
    "whatsapp web", "telegram web",
};

// Browsers: their program name says nothing about the work, their title does.
inline constexpr std::array<std::string_view, 12> BROWSERS = {
    "chrome", "firefox", "msedge", "brave", "opera", "vivaldi", "arc", "chromium", "waterfox",
    "librewolf", "thorium", "floorp",
};
// clang-format on

struct SeedSample {
  std::string_view app;
  std::string_view title;
  float label;  // 1.0 productive, 0.0 idle
};

// Labelled windows that teach the model what the tables alone cannot: whole
// titles as programs really show them. 25 productive, then 22 idle.
inline constexpr std::array<SeedSample, 47> SEED_SAMPLES = {{
    {"code", "monitor_loop.cpp \u2014 corvane-desktop \u2014 Visual Studio Code", 1.0f},
    {"code", "InvoiceTable.tsx \u2014 portal \u2014 Visual Studio Code", 1.0f},
    {"idea64", "UserService.java \u2014 backend", 1.0f},
    {"chrome", "Pull Request #142 \u00b7 quorvi/corvane \u00b7 GitHub", 1.0f},
    {"chrome", "PLX-512 Fix payroll rounding - Jira", 1.0f},
    {"chrome", "Sprint board - Linear", 1.0f},
    {"chrome", "Roadmap Q3 - Notion", 1.0f},
    {"chrome", "Design spec - Google Docs", 1.0f},
    {"chrome", "Budget 2026 - Google Sheets", 1.0f},
    {"chrome", "localhost:3000 - Corvane", 1.0f},
    {"chrome", "Stack Overflow - How to read a file line by line in Python", 1.0f},
    {"chrome", "ChatGPT", 1.0f},
    {"chrome", "Claude", 1.0f},
    {"slack", "general | Quorvi", 1.0f},
    {"ms-teams", "Daily standup | Microsoft Teams", 1.0f},
    {"zoom", "Zoom Meeting", 1.0f},
    {"outlook", "Inbox - maria.ivanova@quorvi.com - Outlook", 1.0f},
    {"winword", "Q3 Report.docx - Word", 1.0f},
    {"excel", "Forecast.xlsx - Excel", 1.0f},
    {"figma", "Acme Redesign \u2013 Figma", 1.0f},
    {"postman", "POST /api/v1/auth/login", 1.0f},
    {"powershell", "Windows PowerShell", 1.0f},
    {"dbeaver", "corvane_org \u2014 public \u2014 DBeaver", 1.0f},
    {"notion", "Engineering wiki", 1.0f},
    {"obsidian", "Architecture notes - Obsidian", 1.0f},
    {"chrome", "YouTube - lofi hip hop radio", 0.0f},
    {"chrome", "(2) YouTube", 0.0f},
    {"chrome", "Netflix", 0.0f},
    {"chrome", "Reddit - Dive into anything", 0.0f},
    {"chrome", "r/programming", 0.0f},
    {"chrome", "Instagram", 0.0f},
    {"chrome", "(5) Facebook", 0.0f},
    {"chrome", "Home / X", 0.0f},
    {"chrome", "TikTok - Make Your Day", 0.0f},
    {"chrome", "Twitch", 0.0f},
    {"chrome", "9GAG - Best Funny Memes", 0.0f},
    {"chrome", "Amazon.com Shopping Cart", 0.0f},
    {"chrome", "eBay", 0.0f},
    {"chrome", "Steam Store", 0.0f},
    {"spotify", "Spotify Premium", 0.0f},
    {"vlc", "the.movie.2024.1080p.mkv - VLC media player", 0.0f},
    {"steam", "Steam", 0.0f},
    {"chrome", "Solitaire", 0.0f},
    {"chrome", "Wordle - The New York Times", 0.0f},
    {"chrome", "Pinterest", 0.0f},
    {"chrome", "WhatsApp", 0.0f},
    {"chrome", "Booking.com: Hotels in Lisbon", 0.0f},
}};

}  // namespace corvane
