import "./styles/window.css";
import "./app/fonts";

import { startApplication } from "./app/start";

startApplication().catch((error: unknown) => {
  console.error("[boot] the application did not start:", error);
});
