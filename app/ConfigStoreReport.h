#pragma once

class AtomicFileConfig;
class MessageSink;

// Tells the player, once per run, when the settings file puts their data at risk: at the
// start when the file could not be read (nothing will be saved), at the end when changes
// could still not be written.
class ConfigStoreReport {
  public:
    ConfigStoreReport(AtomicFileConfig& store, MessageSink& messages)
        : store_(store), messages_(messages)
    {
    }

    void AtStart();
    // Tries the pending changes once more first.
    void AtExit();

  private:
    AtomicFileConfig& store_;
    MessageSink& messages_;
    bool told_ = false;
};
