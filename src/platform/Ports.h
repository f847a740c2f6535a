#pragma once

namespace Platform {

class Audio;
class Clock;
class Console;
class Device;
class Display;
class Files;
class Fonts;
class Http;
class Images;
class Keyboard;
class NotificationScheduler;
class Preferences;
class PushClient;
class SignIn;

// Everything that the game can ask of the machine it runs on. desktop/ and headless/ each supply a whole set.
struct Ports {
    Audio& audio;
    Clock& clock;
    Console& console;
    Device& device;
    Display& display;
    Files& files;
    Fonts& fonts;
    Http& http;
    Images& images;
    Keyboard& keyboard;
    NotificationScheduler& notifications;
    Preferences& preferences;
    PushClient& push;
    SignIn& signIn;
};

} // namespace Platform
