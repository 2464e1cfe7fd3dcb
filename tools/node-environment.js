// Under node the export tool reads the caller's language variables, as the native tool does:
// emscripten's own environment would otherwise stand in for the caller's.
if (typeof process === "object" && process.env) {
  Module["preRun"] = [].concat(Module["preRun"] || [], () => {
    for (const name of ["LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"])
      if (process.env[name] !== undefined) ENV[name] = process.env[name];
  });
}
