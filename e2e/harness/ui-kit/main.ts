import { createApp } from 'vue'
import UiKitHarness from './UiKitHarness.vue'
import './harness.css'

createApp(UiKitHarness).mount('#app')
document.body.dataset.ready = 'true'
