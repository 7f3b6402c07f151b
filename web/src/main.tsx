import { StrictMode } from "react";
import { createRoot } from "react-dom/client";

import { App } from "./App";
import "./styles/index.css";
import "./app.css";
import { connectBridge } from "./native/bridge";
import { exposeBridgeToBrowserCheck } from "./native/browser-check-hook";

connectBridge();
exposeBridgeToBrowserCheck();

const root = document.getElementById("root");
if (!root) throw new Error("the page has no #root element");

createRoot(root).render(
  <StrictMode>
    <App />
  </StrictMode>,
);
