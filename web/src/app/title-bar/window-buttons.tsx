// The dashboard window's own minimise, maximise/restore and close buttons
// (the window has no system frame). The maximised state is read at start and
// after every resize the shell reports. Render thread only; a failed window
// call changes nothing.
import { Copy, Minus, Square, X } from "lucide-react";
import { useEffect, useState } from "react";
import { useTranslation } from "react-i18next";

import { cn } from "../../lib/cn";
import { invoke, listen } from "../../native/bridge";

const windowCall = (cmd: string) => invoke<unknown>(`plugin:window|${cmd}`, {});

function useMaximized(): boolean {
  const [maximized, setMaximized] = useState(false);
  useEffect(() => {
    let ended = false;
    let stop: (() => void) | null = null;
    const read = () =>
      windowCall("is_maximized")
        .then((value) => {
          if (!ended) setMaximized(value === true);
        })
        .catch(() => undefined);
    read();
    listen("resized", read)
      .then((unlisten) => (ended ? unlisten() : (stop = unlisten)))
      .catch(() => undefined);
    return () => {
      ended = true;
      stop?.();
    };
  }, []);
  return maximized;
}

const buttonClass =
  "inline-flex h-10 w-[46px] items-center justify-center text-muted-foreground transition-colors hover:bg-muted hover:text-foreground";

export function WindowButtons() {
  const { t } = useTranslation("common");
  const maximized = useMaximized();
  const maximizeLabel = maximized ? t("windowRestore") : t("windowMaximize");
  return (
    <div className="flex h-10 shrink-0 items-stretch">
      <button type="button" aria-label={t("windowMinimize")} title={t("windowMinimize")} className={buttonClass} onClick={() => void windowCall("minimize").catch(() => undefined)}>
        <Minus aria-hidden="true" className="h-4 w-4" />
      </button>
      <button type="button" aria-label={maximizeLabel} title={maximizeLabel} className={buttonClass} onClick={() => void windowCall("toggle_maximize").catch(() => undefined)}>
        {maximized ? <Copy aria-hidden="true" className="h-3.5 w-3.5" /> : <Square aria-hidden="true" className="h-3.5 w-3.5" />}
      </button>
      <button
        type="button"
        aria-label={t("close")}
        title={t("close")}
        className={cn(buttonClass, "hover:bg-[#c42b1c] hover:text-white")}
        onClick={() => void windowCall("close").catch(() => undefined)}
      >
        <X aria-hidden="true" className="h-4 w-4" />
      </button>
    </div>
  );
}
