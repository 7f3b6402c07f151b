// The timer window's own 44 px title bar while it shows the login form (the
// window has no decorations): a drag region with the product's name, and the
// minimize and close buttons. Closing closes the timer window.
import { Minus, X } from "lucide-react";
import { useTranslation } from "react-i18next";

import { focusRing } from "../../ui/design/recipes";
import { cn } from "../../lib/cn";
import { invoke } from "../../native/bridge";

const windowCall = (cmd: string) => () => void invoke(`plugin:window|${cmd}`).catch(() => undefined);

export function LoginTitleBar() {
  const { t } = useTranslation("auth");
  const controlClass = cn(
    focusRing,
    "inline-flex h-[44px] w-[46px] items-center justify-center text-muted-foreground transition-colors",
  );
  return (
    <header
      className="flex h-[44px] shrink-0 items-center justify-between border-b border-border select-none"
      onMouseDown={(e) => {
        if (e.button === 0 && e.target === e.currentTarget) windowCall("start_dragging")();
      }}
    >
      <div className="pointer-events-none flex items-center gap-2 pl-4 text-sm font-semibold text-foreground">
        <span aria-hidden="true" className="h-2 w-2 rounded-full bg-primary" />
        {t("common:appName")}
      </div>
      <div className="flex">
        <button type="button" aria-label={t("minimizeWindow")} className={cn(controlClass, "hover:bg-muted hover:text-foreground")} onClick={windowCall("minimize")}>
          <Minus aria-hidden="true" className="h-4 w-4" />
        </button>
        <button type="button" aria-label={t("closeWindow")} className={cn(controlClass, "hover:bg-[#c42b1c] hover:text-white")} onClick={windowCall("close")}>
          <X aria-hidden="true" className="h-4 w-4" />
        </button>
      </div>
    </header>
  );
}
