import { createApp } from 'vue'
import { activateLocale } from '@core/i18n'
import UiKitHarness from './UiKitHarness.vue'
import './harness.css'

void activateLocale('vi').then(() => {
  createApp(UiKitHarness).mount('#app')
  document.body.dataset.ready = 'true'
})
