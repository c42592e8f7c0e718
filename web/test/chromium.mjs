// Debian's Chromium, headless, driven by puppeteer-core, for the browser
// tests: one browser with a profile of its own, which close() removes.
// DS_CHROMIUM selects another Chromium.
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import puppeteer from "puppeteer-core";

export async function launchChromium() {
  const profile = mkdtempSync(join(tmpdir(), "dsdemo-chromium-"));
  const browser = await puppeteer.launch({
    executablePath: process.env.DS_CHROMIUM ?? "/usr/bin/chromium",
    userDataDir: profile,
    // Nothing but the local server is reached: the browser's own background
    // traffic is turned off.
    args: ["--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
      "--disable-background-networking", "--disable-component-update", "--disable-sync"],
  });
  return {
    browser,
    async close() {
      await browser.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}
