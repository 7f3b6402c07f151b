// The certificate's actions: the share button with its menu, which opens
// above it, and the download button. Escape closes an open menu before the
// dialog, and a press anywhere outside the button and the menu closes it.
import { Download, Mail, Share2 } from "lucide-react";
import { useEffect, useId, useRef } from "react";
import { useTranslation } from "react-i18next";

import { cn } from "../../../lib/cn";
import { buttonPrimary, iconButtonLarge } from "../../../ui/design/recipes";
import { useEscapeLayer } from "../../../ui/layers/use-escape-layer";

export type CertificateShareProps = {
  menuOpen: boolean;
  onMenuOpenChange: (open: boolean) => void;
  onShareByEmail: () => void;
  onDownload: () => void;
  busy: boolean;
};

export function CertificateShare({ menuOpen, onMenuOpenChange, onShareByEmail, onDownload, busy }: CertificateShareProps) {
  const { t } = useTranslation("awards");
  const buttonRef = useRef<HTMLButtonElement | null>(null);
  const menuRef = useRef<HTMLDivElement | null>(null);
  const menuId = useId();
  useEscapeLayer(menuOpen, () => onMenuOpenChange(false));

  useEffect(() => {
    if (!menuOpen) return;
    const onPress = (e: PointerEvent) => {
      const target = e.target as Node | null;
      if (buttonRef.current?.contains(target) || menuRef.current?.contains(target)) return;
      onMenuOpenChange(false);
    };
    document.addEventListener("pointerdown", onPress, true);
    return () => document.removeEventListener("pointerdown", onPress, true);
  }, [menuOpen, onMenuOpenChange]);

  return (
    <div className="relative flex items-center gap-2">
      {menuOpen ? (
        <div
          ref={menuRef}
          id={menuId}
          role="menu"
          aria-label={t("shareViaLabel", "Share via")}
          className="absolute bottom-full left-0 z-10 mb-2 min-w-[220px] rounded-md border border-border bg-card p-1 text-card-foreground shadow-floating"
        >
          <div className="px-2.5 py-1.5 text-[11px] font-semibold tracking-wider text-muted-foreground uppercase">
            {t("shareViaLabel", "Share via")}
          </div>
          <button
            type="button"
            role="menuitem"
            className="flex w-full items-center gap-2 rounded px-2.5 py-2 text-left text-sm hover:bg-muted"
            onClick={onShareByEmail}
          >
            <Mail aria-hidden="true" className="h-4 w-4 text-muted-foreground" />
            {t("shareViaEmail", "Send via email")}
          </button>
        </div>
      ) : null}
      <button
        ref={buttonRef}
        type="button"
        aria-haspopup="menu"
        aria-expanded={menuOpen}
        aria-controls={menuOpen ? menuId : undefined}
        className={cn(buttonPrimary, "flex-1 bg-[var(--tier)] text-white hover:bg-[var(--tier)] hover:brightness-110")}
        onClick={() => onMenuOpenChange(!menuOpen)}
      >
        <Share2 aria-hidden="true" className="h-4 w-4" />
        {t("shareAchievement")}
      </button>
      <button
        type="button"
        title={t("downloadCard")}
        aria-label={t("downloadCard")}
        className={iconButtonLarge}
        disabled={busy}
        onClick={onDownload}
      >
        <Download aria-hidden="true" className="h-4 w-4" />
      </button>
    </div>
  );
}
